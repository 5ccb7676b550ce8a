#pragma once

#include <functional>
#include <optional>
#include <string>

namespace drov {

/// How a file dialog ended.
enum class DialogResult { Done, Cancelled, Failed };

/// The world outside the game. No call blocks, and none answers before it has returned: the host
/// delivers each answer later, as an event on the game's thread (`Runtime::dispatch`).
class Host {
public:
    using SaveAnswer = std::function<void(DialogResult)>;
    using OpenAnswer = std::function<void(DialogResult, const std::string& bytes)>;
    /// The reply's body; none when the request failed.
    using WebAnswer = std::function<void(const std::optional<std::string>&)>;

    virtual ~Host() = default;

    /// Asks where to save, and writes the text there.
    virtual void saveFile(const std::string& proposedName, const std::string& text, SaveAnswer answer) = 0;

    /// Asks for a file whose name matches the pattern, and reads it.
    virtual void openFile(const std::string& description, const std::string& pattern, OpenAnswer answer) = 0;

    /// Posts URL-encoded form variables. An empty address fails.
    virtual void post(const std::string& address, const std::string& body, WebAnswer answer) = 0;

    /// Shows a page in the browser: a web address, or the name of a page that ships with the game.
    virtual void openPage(const std::string& address) = 0;

    /// Reports one start of the program. With an empty address nothing is sent.
    virtual void beacon(const std::string& address, const std::string& siteId) = 0;

    /// Tells whoever looks behind the screen why something that the screen only announces went wrong.
    virtual void report(const std::string& line) = 0;
};

}
