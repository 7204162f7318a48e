#pragma once
// The application object the command line launches.
#include <memory>

#include "engine/core/Application.h"

namespace fw {
std::unique_ptr<Application> makeApplication();
}
