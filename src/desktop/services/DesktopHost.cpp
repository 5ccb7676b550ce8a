#include "services/DesktopHost.h"

#include "host/Quoting.h"
#include "services/Process.h"
#include "services/SaveFiles.h"
#include "services/WebRequest.h"

#include <climits>
#include <iostream>
#include <utility>

namespace drov {

namespace {

// The exit code that the dialog is told to cancel with. Its usual one also means that it could not start.
constexpr int DIALOG_CANCELLED = 10;
constexpr std::size_t DIALOG_WORDS_SHOWN = 160;           // bytes of its last complaint
constexpr std::size_t DIALOG_ANSWER_MOST = PATH_MAX + 1;  // bytes: the longest path, and its line end
// Of what a save could not carry over, as many are named before the rest are only counted.
constexpr std::size_t NOTES_SHOWN = 4;

DialogResult resultOf(Process& dialog, const std::filesystem::path& chosen)
{
    if (dialog.exitCode() == DIALOG_CANCELLED)
        return DialogResult::Cancelled;
    // A name that the dialog cannot print as UTF-8 comes back as a word of its own, never as a whole path. A
    // name with a NUL in it is none that a file can have, and the system would take only what comes before.
    const bool aPath = chosen.is_absolute() && chosen.native().find('\0') == std::string::npos;
    return dialog.exitCode() == 0 && aPath ? DialogResult::Done : DialogResult::Failed;
}

/// How the dialog failed, and the last thing that it said, which may name a file.
std::string failureOf(const Process& dialog, const std::string& program)
{
    std::string failure = "the file dialog (" + program + ") " + dialog.ending();
    if (const Process::Complaint& said = dialog.lastComplaint(); !said.start.empty())
        failure += ", saying " + inQuotes(said.start, DIALOG_WORDS_SHOWN, said.bytesLeftOut);
    return failure;
}

std::string withoutLineEnd(std::string line)
{
    if (line.ends_with('\n'))
        line.pop_back();
    return line;
}

/// What a save that was made could not carry over from the file that it replaced, or nothing.
std::string notCarried(const std::vector<std::string>& notes)
{
    if (notes.empty())
        return "";
    std::string said = "without the replaced file's";
    for (std::size_t note = 0; note < std::min(notes.size(), NOTES_SHOWN); ++note)
        said += (note == 0 ? " " : ", ") + notes[note];
    if (notes.size() > NOTES_SHOWN)
        said += " and " + std::to_string(notes.size() - NOTES_SHOWN) + " more";
    return said;
}

/// What a save that was made did not do as it should have, or nothing.
std::string leftBehind(const SaveNotes& notes)
{
    std::string said;
    for (const std::string& note : {notCarried(notes.notCarried), notes.strayLeft}) {
        if (!note.empty())
            said += (said.empty() ? "the game was saved, but " : "; and ") + note;
    }
    return said;
}

bool isWebAddress(const std::string& address)
{
    return address.starts_with("https://") || address.starts_with("http://");
}

}

DesktopHost::DesktopHost(Options hostOptions) : options(std::move(hostOptions)) {}

void DesktopHost::saveFile(const std::string& proposedName, const std::string& text, SaveAnswer answer)
{
    askForPath(
        {"--title=Save game", "--save", "--confirm-overwrite", "--filename=" + proposedName},
        [this, text, answer = std::move(answer)](DialogResult result, const std::filesystem::path& path) {
            if (result != DialogResult::Done)
                return answer(result);
            try {
                if (const std::string said = leftBehind(writeSaveFile(path, text, options.packFile));
                    !said.empty())
                    report(said);
                answer(DialogResult::Done);
            } catch (const std::exception& error) {
                report(std::string("the game could not be saved: ") + error.what());
                answer(DialogResult::Failed);
            }
        });
}

void DesktopHost::openFile(const std::string& description, const std::string& pattern, OpenAnswer answer)
{
    askForPath({"--title=Load game", "--file-filter=" + description + " | " + pattern},
               [this, answer = std::move(answer)](DialogResult result, const std::filesystem::path& path) {
                   if (result != DialogResult::Done)
                       return answer(result, "");
                   std::string bytes;
                   try {
                       bytes = readSaveFile(path);
                   } catch (const std::exception& error) {
                       report(std::string("the game could not be loaded: ") + error.what());
                       return answer(DialogResult::Failed, "");
                   }
                   answer(DialogResult::Done, bytes);
               });
}

void DesktopHost::report(const std::string& line)
{
    // A line that could not be written, to a pipe that nobody reads or a full disk, must not keep the next
    // one from being tried. The line goes in one write, so that it is not broken up by those of others.
    std::cerr.clear();
    std::cerr << "drovanta: " + oneLine(line) + '\n';
}

void DesktopHost::post(const std::string& address, const std::string& body, WebAnswer answer)
{
    const auto request = std::make_shared<WebRequest>(address, body, options.webTimeout);
    errands.push_back({[request] { return request->finished(); },
                       [request, answer = std::move(answer)] { answer(request->reply()); }});
}

void DesktopHost::openPage(const std::string& address)
{
    if (address.empty())
        return;
    const std::string page =
        isWebAddress(address) ? address : absolute(options.pageFolder / address).string();
    const auto opener =
        std::make_shared<Process>(std::vector{options.pageProgram, page}, Process::Role::Launched);
    errands.push_back({[opener] { return opener->exitCode().has_value(); },
                       [this, opener, page] {
                           if (opener->exitCode() != 0)
                               report("the page " + inQuotes(std::filesystem::path(page))
                                      + " could not be shown, as " + options.pageProgram + " "
                                      + opener->ending());
                       }});
}

void DesktopHost::beacon(const std::string& address, const std::string& siteId)
{
    if (!address.empty())
        post(address, "site=" + WebRequest::escape(siteId), [](const auto&) {});
}

std::vector<DesktopHost::Event> DesktopHost::poll()
{
    std::vector<Event> answers;
    for (Errand& errand : std::exchange(errands, {})) {
        if (errand.finished())
            answers.push_back(std::move(errand.answer));
        else
            errands.push_back(std::move(errand));
    }
    return answers;
}

void DesktopHost::askForPath(std::vector<std::string> arguments, PathAnswer answer)
{
    const std::string cancelled = std::to_string(DIALOG_CANCELLED);
    // The dialog prints the chosen name in the character set of its locale, with a '?' for every letter that
    // the set lacks, and it falls back to ASCII wherever a locale that the environment names is not
    // installed. So its printing is set to UTF-8 on its own, whatever the locale, and names on disk are taken
    // as UTF-8 bytes, as the game takes them: then the name printed is the name chosen, byte for byte.
    const Process::Environment environment{{"G_FILENAME_ENCODING", std::nullopt},
                                           {"G_BROKEN_FILENAMES", std::nullopt},
                                           {"CHARSET", "UTF-8"},
                                           {"ZENITY_CANCEL", cancelled},
                                           {"ZENITY_ESC", cancelled}};
    arguments.insert(arguments.begin(), {options.dialogProgram, "--file-selection"});
    const auto dialog = std::make_shared<Process>(std::move(arguments), Process::Role::Asked, environment,
                                                  DIALOG_ANSWER_MOST);
    errands.push_back({[dialog] { return dialog->exitCode().has_value(); },
                       [this, dialog, answer = std::move(answer)] {
                           const std::filesystem::path chosen = withoutLineEnd(dialog->output());
                           const DialogResult result = resultOf(*dialog, chosen);
                           if (dialog->exitCode() == 0 && result == DialogResult::Failed)
                               report("the file dialog gave back no file's name but "
                                      + inQuotes(chosen.native(), QUOTED_PATH_MOST));
                           else if (result == DialogResult::Failed)
                               report(failureOf(*dialog, options.dialogProgram));
                           answer(result, chosen);
                       }});
}

}
