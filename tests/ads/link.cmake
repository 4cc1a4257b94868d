# The ad layer's tests also try the desktop's services on the loopback address.
if(TARGET pk_test_ads)
  target_link_libraries(pk_test_ads PRIVATE pk_desktop)
endif()
# and serve the cross-promotion descriptors from a loopback HTTP server (cpp-httplib).
find_package(PkgConfig REQUIRED)
pkg_check_modules(PK_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
if(TARGET pk_test_ads)
  target_link_libraries(pk_test_ads PRIVATE PkgConfig::PK_HTTPLIB)
endif()
