// Message arguments: a name-addressed message carries zero or one of these.
#pragma once
#include <string>
#include <variant>

#include "platform/core/Math.h"

namespace engine {

using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Vector3>;

}  // namespace engine
