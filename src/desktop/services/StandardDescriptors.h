#pragma once

namespace drov {

/// Opens /dev/null on each of the standard input, output and error that the game was started without, as a
/// launcher or a service manager may start it. Else the next file or connection that the game opened would
/// take that number, and every line meant for the standard error, the game's own or a library's, would go
/// into it: into the display's connection, which then answers nothing more. It must come before anything is
/// opened.
void fillClosedStandardDescriptors();

}
