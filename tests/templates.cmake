# The axiom templates declare every name the output needs, once per instance,
# and their axioms use only what is declared (tests/templates/check_templates.py).
add_test(NAME templates_declarations
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/templates/check_templates.py
          --bin-dir $<TARGET_FILE_DIR:tarnwick>)
