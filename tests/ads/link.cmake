# The ad layer's tests also try the desktop's services on the loopback address.
if(TARGET pk_test_ads)
  target_link_libraries(pk_test_ads PRIVATE pk_desktop)
endif()
