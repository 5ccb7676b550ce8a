/*
 * Checks the typed letter, posts it to the mail script and reports the outcome. While other boxes
 * are up the form is hidden and not destroyed, so its fields survive. A complaint or a failed
 * sending brings the form back, whereas a success leads to the main menu and drops the form once
 * the report has closed.
 */
#include "messageBoxes/MessageBoxSpriteContainer.h"

#include "Drovanta.h"
#include "host/Runtime.h"
#include "managers/MessageBoxManager.h"
#include "messageBoxes/PlainMessageBox.h"
#include "messageBoxes/SendEmailForm.h"
#include "text/MessageBoxMessages.h"

namespace drov {

using namespace MessageBoxMessages;

bool MessageBoxSpriteContainer::confirmsSending(std::string_view reply)
{
    // A reply that cannot be decoded, or that has no "answer", counts as not sent.
    auto variables = UrlVariables::decode(reply);
    return variables && (*variables)["answer"] == "ok";
}

void MessageBoxSpriteContainer::setUpText()
{
    form = TXT_CONT->add<SendEmailForm>(*this);
    form->sendClicked.listen([this] { send(); });
    form->cancelClicked.listen([this] { close(); });
}

void MessageBoxSpriteContainer::reachedMaxSize()
{
    MessageBox::reachedMaxSize();
    // Must follow the base call, which clears the stage's focus.
    form->takeFocus();
}

void MessageBoxSpriteContainer::close()
{
    msgBxMngr().writeNextMainMenu(*this);
    cancel();
}

void MessageBoxSpriteContainer::send()
{
    UrlVariables::Variables letter = form->entries();
    // Empty fields are reported before a malformed address, so only one complaint is shown at a
    // time.
    if (std::ranges::any_of(letter, [](const auto& entry) { return entry.second.empty(); }))
        return complain(TEXT_ENTRY_ERROR_ALL_FIELDS_REQUIRED);
    if (!SendEmailForm::isEmailAddress(letter["email"]))
        return complain(TEXT_ENTRY_ERROR_INVALID_EMAIL);

    chain<PlainMessageBox>(TEXT_ENTRY_STATUS).nonInteractive = true;
    hide();

    // The host ends every request, so the status box cannot stay for ever.
    letter["mailTo"] = recipient;
    runtime().host.post(game().settings.mailScriptUrl, UrlVariables::encode(letter),
                        [box = Weak(this)](const std::optional<std::string>& reply) {
                            // The reply may arrive after the box has gone, hence the weak
                            // reference.
                            if (box)
                                box->reportOutcome(reply && confirmsSending(*reply));
                        });
}

void MessageBoxSpriteContainer::complain(std::string_view message)
{
    chain<PlainMessageBox>(message).nextMsgBxToReappear = this;
    hide();
}

void MessageBoxSpriteContainer::reportOutcome(bool sent)
{
    // That is the status box, or still this one if the answer was quick.
    MessageBox& onTop = *activeInstance;
    // If this box is still shrinking, the report replaces the status box that was chained but not
    // yet opened.
    auto& report = onTop.chain<PlainMessageBox>(sent ? TEXT_ENTRY_SUCCESS : TEXT_ENTRY_FAIL);
    if (sent) {
        msgBxMngr().writeNextMainMenu(report);
        report.destroyed.listen([this] { removeFromParent(); });
    } else {
        report.nextMsgBxToReappear = this;
    }
    // `hidden` stays set if this box is on top, so it still disappears with its content kept.
    onTop.cancel();
}

}
