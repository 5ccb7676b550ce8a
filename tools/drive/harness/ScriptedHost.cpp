/*
 * Keeps the game's requests and beacons in lists, and holds a dialog's callback until `pick` or
 * `cancelDialog` settles it. Both go through `answerDialog`, which runs the callback inside the
 * runtime's `dispatch`.
 */
#include "harness/ScriptedHost.h"

#include "host/Runtime.h"

#include <fstream>

namespace drov {

void ScriptedHost::pick(const std::filesystem::path& file)
{
    if (saveAnswer) {
        std::ofstream out(file, std::ios::binary);
        // Flushed before the test, since a full disk may show only when the buffer is written.
        answerDialog((out << textToSave).flush() ? DialogResult::Done : DialogResult::Failed);
    } else if (std::ifstream in(file, std::ios::binary); in && is_regular_file(file)) {
        // On Linux a directory can be opened as a stream, hence the check for a regular file.
        answerDialog(DialogResult::Done, {std::istreambuf_iterator<char>(in), {}});
    } else {
        answerDialog(DialogResult::Failed);
    }
}

void ScriptedHost::cancelDialog()
{
    answerDialog(DialogResult::Cancelled);
}

void ScriptedHost::answerDialog(DialogResult result, const std::string& bytes)
{
    // Emptied before the call, so that a callback may open another dialog without its answer being
    // wiped afterwards.
    if (const auto saved = std::exchange(saveAnswer, {}))
        runtime().dispatch([&] { saved(result); });
    else if (const auto opened = std::exchange(openAnswer, {}))
        runtime().dispatch([&] { opened(result, bytes); });
    else
        throw std::runtime_error("no dialog is open");
}

void ScriptedHost::saveFile(const std::string&, const std::string& text, SaveAnswer answer)
{
    textToSave = text;
    saveAnswer = std::move(answer);
}

void ScriptedHost::openFile(const std::string&, const std::string&, OpenAnswer answer)
{
    openAnswer = std::move(answer);
}

void ScriptedHost::post(const std::string& address, const std::string& body, WebAnswer answer)
{
    requests.push_back({address, body, std::move(answer)});
}

void ScriptedHost::beacon(const std::string& address, const std::string& siteId)
{
    beacons.emplace_back(address, siteId);
}

}
