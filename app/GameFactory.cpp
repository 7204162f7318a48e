// The command line launches the game.
#include "app/AppFactory.h"
#include "game/shell/GameApplication.h"

namespace fw {

std::unique_ptr<Application> makeApplication() { return std::make_unique<GameApplication>(); }

}  // namespace fw
