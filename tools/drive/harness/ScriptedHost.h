#pragma once

#include "host/Host.h"

#include <filesystem>
#include <vector>

namespace drov {

/// An outside world that takes notes, and answers only when it is told to.
class ScriptedHost final : public Host {
public:
    struct Request {
        std::string address;
        std::string body;
        WebAnswer answer;
    };

    std::vector<std::string> pages;
    std::vector<Request> requests;
    std::vector<std::pair<std::string, std::string>> beacons;  ///< address and site
    std::vector<std::string> reports;

    /// "save", "open", or empty when no dialog is up.
    std::string_view dialog() const { return saveAnswer ? "save" : openAnswer ? "open" : ""; }

    /// Answers the dialog with a file, which is then really written or read.
    void pick(const std::filesystem::path& file);
    void cancelDialog();

    void saveFile(const std::string& proposedName, const std::string& text, SaveAnswer answer) override;
    void openFile(const std::string& description, const std::string& pattern, OpenAnswer answer) override;
    void post(const std::string& address, const std::string& body, WebAnswer answer) override;
    void openPage(const std::string& address) override { pages.push_back(address); }
    void beacon(const std::string& address, const std::string& siteId) override;
    void report(const std::string& line) override { reports.push_back(line); }

private:
    void answerDialog(DialogResult result, const std::string& bytes = {});

    std::string textToSave;
    SaveAnswer saveAnswer;
    OpenAnswer openAnswer;
};

}
