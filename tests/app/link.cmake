# The app tests run the built game and draw with the SDL backend.
if(TARGET pk_test_app AND TARGET pasta-kitchen)
  target_link_libraries(pk_test_app PRIVATE pk_app pk_sdl)
  target_compile_definitions(pk_test_app PRIVATE PK_APP_EXE="$<TARGET_FILE:pasta-kitchen>")
  add_dependencies(pk_test_app pasta-kitchen)
endif()
