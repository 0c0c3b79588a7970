# @file The parts of the test support folder that the tools and the fuzz seeds use too: the loopback HTTP(S) server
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

# A program that reads the development layouts (a test, the fuzz seeds): the tools' library when
# the tools are built, otherwise their sources compiled into the program.
function(game_uses_dev_layouts target)
  if(TARGET dev_layouts_core)
    target_link_libraries(${target} PRIVATE dev_layouts_core)
  else()
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tools/dev-layouts/DevLayouts.cpp
      ${PROJECT_SOURCE_DIR}/tools/dev-layouts/DevMasterDB.cpp ${PROJECT_SOURCE_DIR}/tools/dev-layouts/DramaDevLayouts.cpp)
    target_link_libraries(${target} PRIVATE support_layout game)
  endif()
endfunction()
