#pragma once

#include "host/Host.h"

#include <chrono>
#include <filesystem>
#include <vector>

namespace drov {

/// The outside world of a desktop: file dialogs, the web and the browser.
class DesktopHost : public Host {
public:
    struct Options {
        std::filesystem::path pageFolder;  ///< of the pages that ship with the game
        std::filesystem::path packFile;    ///< the game's own, which no save may replace
        std::string dialogProgram = "zenity";
        std::string pageProgram = "xdg-open";
        std::chrono::milliseconds webTimeout = std::chrono::seconds(15);
    };

    using Event = std::function<void()>;

    explicit DesktopHost(Options hostOptions);

    void saveFile(const std::string& proposedName, const std::string& text, SaveAnswer answer) override;
    void openFile(const std::string& description, const std::string& pattern, OpenAnswer answer) override;
    void post(const std::string& address, const std::string& body, WebAnswer answer) override;
    void openPage(const std::string& address) override;
    void beacon(const std::string& address, const std::string& siteId) override;
    /// On the standard error, as a line of its own.
    void report(const std::string& line) override;

    /// Moves every errand on, and gives the answers of those that have ended, to be run as events.
    std::vector<Event> poll();

    /// Closes the dialogs and drops the requests, with no answer.
    void abandonErrands() { errands.clear(); }

private:
    struct Errand {
        std::function<bool()> finished;
        Event answer;
    };

    using PathAnswer = std::function<void(DialogResult, const std::filesystem::path&)>;

    void askForPath(std::vector<std::string> arguments, PathAnswer answer);

    Options options;
    std::vector<Errand> errands;
};

}
