# The layout test reads the sprites' sizes the way the window does.
if(TARGET pk_test_scenes AND TARGET pk_sdl)
  target_link_libraries(pk_test_scenes PRIVATE pk_sdl)
endif()
