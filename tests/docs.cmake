# Every example of the language guide translates (tests/docs/check_guide.py).
add_test(NAME docs_language_guide
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/docs/check_guide.py
          --bin-dir $<TARGET_FILE_DIR:tarnwick> ${CMAKE_SOURCE_DIR}/docs/language.md)
# Every classic form the guide lists gets its hint (tests/docs/check_classic_hints.py).
add_test(NAME docs_classic_hints
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/docs/check_classic_hints.py
          --bin-dir $<TARGET_FILE_DIR:tarnwick> ${CMAKE_SOURCE_DIR}/docs/language.md)
