# A failed write of the output benchmark is an error with status 1, never
# a silent success: a full disk, and a reader that has gone away.
if(EXISTS /dev/full)
  add_test(NAME backend_output_to_full_disk
    COMMAND sh -c "err=$($<TARGET_FILE:tarnwick> \"$1\" 2>&1 >/dev/full); st=$?; echo \"$err\"; [ $st -eq 1 ] && echo \"$err\" | grep -qx 'Error: Could not write the output benchmark: No space left on device'"
            sh ${CMAKE_CURRENT_SOURCE_DIR}/golden/backend/set_worked_example.smt)
endif()
# The read end of the pipe is closed before the program starts, so its
# write meets a reader that has gone away.
add_test(NAME backend_output_to_closed_pipe
  COMMAND sh -c "python3 - \"$1\" \"$2\" <<'PY'
import os, subprocess, sys
read_end, write_end = os.pipe()
os.close(read_end)
proc = subprocess.Popen([sys.argv[1], sys.argv[2]], stdout=write_end, stderr=subprocess.PIPE)
os.close(write_end)
err = proc.stderr.read().decode()
status = proc.wait()
print(err)
sys.exit(0 if status == 1 and 'Error: Could not write the output benchmark: Broken pipe' in err else 1)
PY"
          sh $<TARGET_FILE:tarnwick> ${CMAKE_CURRENT_SOURCE_DIR}/golden/backend/relations_worked_example.smt)
