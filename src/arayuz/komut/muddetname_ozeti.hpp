// A readable Turkish summary of a parsed müddetname, for the command line.
#pragma once
#include <string>

#include "domain/muddetname/muddetname.hpp"

namespace kovelti {

std::string muddetname_ozeti(const Muddetname& md);

}  // namespace kovelti
