# Included by tests/CMakeLists.txt after test_e2e exists: the end-to-end suites
# build the demo scene in-process and run the real program, found by path.
if(TARGET test_e2e)
  target_link_libraries(test_e2e PRIVATE bloomvale_app engine_runner)
  target_compile_definitions(test_e2e PRIVATE BLOOMVALE_BINARY="$<TARGET_FILE:bloomvale>"
                                              BLOOMVALE_SOURCE_CONTENT="${PROJECT_SOURCE_DIR}/content")
  add_dependencies(test_e2e bloomvale)
endif()
