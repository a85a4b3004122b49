# Included by tests/CMakeLists.txt after test_e2e exists: the end-to-end suites
# build the engine's demo scene (tests/e2e/Demo) in-process and run the real
# program, found by path.
if(TARGET test_e2e)
  file(GLOB demo_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/e2e/Demo/*.cpp)
  target_sources(test_e2e PRIVATE ${demo_sources})
  target_link_libraries(test_e2e PRIVATE bloomvale_app engine_runner)
  target_compile_definitions(test_e2e PRIVATE BLOOMVALE_BINARY="$<TARGET_FILE:bloomvale>"
                                              BLOOMVALE_BACKEND_BINARY="$<TARGET_FILE:bloomvale_backend>"
                                              BLOOMVALE_SOURCE_CONTENT="${PROJECT_SOURCE_DIR}/content"
                                              BLOOMVALE_VIRTUAL_DISPLAY="${PROJECT_SOURCE_DIR}/tests/support/virtual-display.sh")
  add_dependencies(test_e2e bloomvale bloomvale_backend)
endif()
