/*
 * Wires up the feedback form's labels and input fields and reads out what was typed. It sends
 * nothing itself: clicks are passed on as `sendClicked` and `cancelClicked`, and the box around it
 * decides what to do. The `INPUTS` table ties each field to its variable name and length limit,
 * and serves the set-up, the focus and the reading alike.
 */
#include "messageBoxes/SendEmailForm.h"

#include "host/Runtime.h"
#include "main/GlobalFunctions.h"
#include "messageBoxes/MessageBox.h"
#include "text/TextColors.h"

#include <regex>

namespace drov {
namespace {

constexpr Argb INPUT_BACKGROUND = 0xFF1C1424;
constexpr std::size_t LONGEST_ADDRESS = 254;  // characters

struct Input {
    std::string_view child;
    const char* variable;
    std::size_t maxChars;
};

// The first entry gets the focus. The variable names become the keys of the letter, and
// `MessageBoxSpriteContainer::send` looks up "email" among them.
constexpr std::array<Input, 4> INPUTS{{{"nameInputTxtStg", "name", 80},
                                       {"emailInputTxtStg", "email", LONGEST_ADDRESS},
                                       {"subjectInputTxtStg", "subject", 120},
                                       {"mainTxtStg", "message", 4000}}};

}

bool SendEmailForm::isEmailAddress(const std::string& text)
{
    // Asks for a letter and at least one more character before the @, at least two characters and
    // a dot after it, and two letters at the end. Case is ignored.
    static const std::regex PATTERN(R"([a-z][\w.-]+@\w[\w.-]+\.[\w.-]*[a-z][a-z])", std::regex::icase);
    // The length is tested first, so an overlong text never reaches the pattern.
    return text.size() <= LONGEST_ADDRESS && std::regex_match(text, PATTERN);
}

SendEmailForm::SendEmailForm(const MessageBox& spriteContainer)
    : Clip("SendEmailForm"), spriteContainer(spriteContainer)
{
    for (const auto* caption : {"nameTxtStg", "emailTxtStg", "subjectTxtStg"})
        GlobalFunctions::replaceTextField(*this, caption).dropShadow = true;
    setUpLabel("sendTxtStg", sendClicked);
    setUpLabel("cancelTxtStg", cancelClicked);
    for (const Input& input : INPUTS) {
        auto& field = child<TextField>(input.child);
        field.background = INPUT_BACKGROUND;
        field.maxChars = input.maxChars;
    }
}

void SendEmailForm::setUpLabel(std::string_view name, Signal<>& clicked)
{
    TextField& label = GlobalFunctions::replaceTextField(*this, name);
    label.dropShadow = true;
    label.mouseOver.listen([this, &label] {
        if (spriteContainer.interactive())
            label.setColor(COLOR_PINK);
    });
    // Does not ask whether the box is interactive, so a label cannot stay pink when the box starts
    // to shrink under the pointer.
    label.mouseOut.listen([&label] { label.setColor(COLOR_WHITE); });
    label.clicked.listen([this, &clicked] {
        // Ignores clicks while the box is not taking input, such as during its shrinking.
        if (spriteContainer.interactive())
            clicked.emit();
    });
}

void SendEmailForm::takeFocus()
{
    runtime().stage().focus = &child<TextField>(INPUTS.front().child);
}

UrlVariables::Variables SendEmailForm::entries()
{
    UrlVariables::Variables typed;
    for (const Input& input : INPUTS)
        typed[input.variable] = child<TextField>(input.child).text();
    return typed;
}

}
