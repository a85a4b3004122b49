/*
 * Polls the back key in every update and quits on it.
 */
#include "tests/e2e/Demo/DemoHome.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace demo {

void DemoHome::Update() {
    if (engine::Input::BackPressed()) engine::Application::Quit();
}

}  // namespace demo
