#pragma once

#include "clips/Statement.h"

namespace drov::pack {

/// The statements with every `each` block repeated and its variables filled in.
std::vector<Statement> expandEach(const std::vector<Statement>& statements);

}
