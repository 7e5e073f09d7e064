# The axiom templates declare every name the output needs, once per instance,
# and their axioms use only what is declared (tests/templates/check_templates.py).
add_test(NAME templates_declarations
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/templates/check_templates.py
          --bin-dir $<TARGET_FILE_DIR:tarnwick>)
# Every axiom is true in the intended model, for small element sorts and for
# several values of what the language leaves open (tests/templates/check_model.py).
add_test(NAME templates_model
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/templates/check_model.py)
