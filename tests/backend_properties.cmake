# Random benchmarks with fixed seeds: bound names keep their binders, and the output is well-sorted.
add_test(NAME backend_properties
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/backend_properties/run.py
          --bin-dir $<TARGET_FILE_DIR:tarnwick>)
