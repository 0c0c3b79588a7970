# @file The parts of the test support folder that the tools use too: the loopback HTTP(S) server
# (Debian's compiled cpp-httplib; OpenSSL makes its test certificates) and the layout builder.
# None of them links GoogleTest.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(OPENSSL REQUIRED IMPORTED_TARGET openssl)

set(support_dir ${PROJECT_SOURCE_DIR}/tests/support)
set(SUPPORT_LIBRARY_SOURCES
  ${support_dir}/TempDir.cpp
  ${support_dir}/LoopbackServer.cpp
  ${support_dir}/LoopbackReply.cpp
  ${support_dir}/TestCertificateAuthority.cpp
  ${support_dir}/LayoutBuilder.cpp)

add_library(support_loopback STATIC ${support_dir}/TempDir.cpp ${support_dir}/LoopbackServer.cpp
  ${support_dir}/LoopbackReply.cpp ${support_dir}/TestCertificateAuthority.cpp)
game_warnings(support_loopback)
target_include_directories(support_loopback PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(support_loopback PUBLIC PkgConfig::HTTPLIB PkgConfig::OPENSSL PkgConfig::ZLIB Threads::Threads)

add_library(support_layout STATIC ${support_dir}/LayoutBuilder.cpp)
game_warnings(support_layout)
target_link_libraries(support_layout PUBLIC support_loopback engine)
