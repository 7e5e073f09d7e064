(benchmark read_from_standard_input :logic AUFLIA :extrapreds ((p)) :formula (or p (not p)))
