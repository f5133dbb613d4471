# The program looks for its assets in ../share/poolparty/assets, so the installed tree may lie anywhere.
install(TARGETS poolparty DESTINATION bin)
install(DIRECTORY ${ASSET_FOLDER}/ DESTINATION share/poolparty/assets PATTERN ".*" EXCLUDE)

# The menu entry names the prefix, which `cmake --install --prefix` decides only now.
install(CODE "
  get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  configure_file(\"${CMAKE_SOURCE_DIR}/host/desktop/poolparty.desktop.in\" \"${CMAKE_BINARY_DIR}/poolparty.desktop\" @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/poolparty.desktop DESTINATION share/applications)
