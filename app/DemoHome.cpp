/*
 * Quits the application when the back input is reported.
 */
#include "app/DemoHome.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace app {

void DemoHome::Update() {
    if (engine::Input::BackPressed()) engine::Application::Quit();
}

}  // namespace app
