#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace drov::bench {

/// The game that the build leaves beside the tools.
std::filesystem::path gameBesideTool();

/// Starts `program` in `folder`, with `prepare` run first in the new process (to set its environment) and
/// its standard output on `output`, if that is given. Its errors go nowhere.
pid_t launch(const std::filesystem::path& program, const std::vector<std::string>& arguments,
             const std::filesystem::path& folder, const std::function<void()>& prepare = {}, int output = -1);

/// Kills and reaps it.
void end(pid_t child);

/// The memory that the process holds now, in MiB.
double residentMB(pid_t process);

/// The most memory the process has held at once, in MiB.
double residentPeakMB(pid_t process);

}
