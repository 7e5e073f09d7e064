# An installed and then moved copy still finds its templates.
add_test(NAME install_relocated
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/install/relocated_install.sh ${CMAKE_BINARY_DIR}
          ${CMAKE_SOURCE_DIR}/examples/sets.smt)
