# tarnwick-solve end to end: with stand-in solvers (quick, every build; many times over in the
# stress form), and with z3 and cvc5 on a few test benchmarks (slow, and outside the sanitizers'
# reach: the sanitizer pass skips it).
if(TARGET tarnwick-solve AND TARGET smt1to2)
  add_test(NAME solve_processes
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/solve/run.py
            --bin-dir $<TARGET_FILE_DIR:tarnwick-solve>)
  # The failure checks a hundred times each, sixteen at once: a race between the stages of a
  # pipeline, which a single run on a quiet machine passes by luck, fails here. Bounded by the
  # number of runs (about 15 s on two busy cores); the sanitizer pass skips it.
  add_test(NAME solve_failures_stress
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/solve/run.py
            --bin-dir $<TARGET_FILE_DIR:tarnwick-solve> --repeat 100 --jobs 16
            check_failures check_blame check_several_files_and_formats)
  set_tests_properties(solve_failures_stress PROPERTIES LABELS "stress;slow" TIMEOUT 300)
  add_test(NAME solve_corpus
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/solve/corpus.py
            --bin-dir $<TARGET_FILE_DIR:tarnwick-solve>)
  set_tests_properties(solve_corpus PROPERTIES LABELS "solver;slow" SKIP_RETURN_CODE 77
                       TIMEOUT 600)
  # --model: failed and unreadable models from a stand-in, and the corpus's sat benchmarks,
  # whose models placed before their :formula keep them sat (tests/solve/model.py).
  add_test(NAME solve_models
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/solve/model.py
            --bin-dir $<TARGET_FILE_DIR:tarnwick-solve>)
  set_tests_properties(solve_models PROPERTIES LABELS "solver;slow" SKIP_RETURN_CODE 77
                       TIMEOUT 600)
endif()
