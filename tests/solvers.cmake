# End-to-end runs: benchmarks through tarnwick-solve, which runs tarnwick, smt1to2, z3 and cvc5
# (tests/solvers/run_solvers.py). Slow, and the solvers are outside the sanitizers' reach: the
# sanitizer pass skips them.
if(TARGET smt1to2 AND TARGET tarnwick-solve)
  foreach(folder solvers corpus)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
      add_test(NAME solvers_${folder}
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/solvers/run_solvers.py
                --bin-dir $<TARGET_FILE_DIR:tarnwick-solve> --timeout 10
                ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
      set_tests_properties(solvers_${folder} PROPERTIES LABELS "solver;slow" SKIP_RETURN_CODE 77
                           TIMEOUT 1800)
      # The same benchmarks written for cvc5's own theories.
      add_test(NAME solvers_${folder}_cvc5_target
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/solvers/run_solvers.py
                --bin-dir $<TARGET_FILE_DIR:tarnwick-solve> --timeout 10 --target cvc5
                ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
      set_tests_properties(solvers_${folder}_cvc5_target PROPERTIES LABELS "solver;slow"
                           SKIP_RETURN_CODE 77 TIMEOUT 1800)
    endif()
  endforeach()
  # The verification conditions through cvc5's modes for quantified scripts: no wrong answer,
  # no error (the rest of the corpus has few quantifiers of its own).
  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/corpus/vc)
    add_test(NAME solvers_corpus_vc_cvc5_modes
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/solvers/run_solvers.py
              --bin-dir $<TARGET_FILE_DIR:tarnwick-solve> --timeout 10 --target cvc5-modes
              ${CMAKE_CURRENT_SOURCE_DIR}/corpus/vc)
    set_tests_properties(solvers_corpus_vc_cvc5_modes PROPERTIES LABELS "solver;slow"
                         SKIP_RETURN_CODE 77 TIMEOUT 1800)
  endif()
  # Every word a solver keeps, declared in each role, through both outputs and both solvers.
  add_test(NAME solvers_reserved_words
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/solvers/reserved_words.py
            --bin-dir $<TARGET_FILE_DIR:tarnwick> --words ${CMAKE_SOURCE_DIR}/smt2/ReservedWords.cpp)
  set_tests_properties(solvers_reserved_words PROPERTIES LABELS "solver;slow" SKIP_RETURN_CODE 77
                       TIMEOUT 600)
  # How the harnesses read answers, with stand-in solvers: quick, in every build.
  add_test(NAME solvers_reading
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/solvers/check_reading.py
            --bin-dir $<TARGET_FILE_DIR:tarnwick-solve>)
endif()
