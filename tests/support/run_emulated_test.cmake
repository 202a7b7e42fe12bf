# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program under an emulator with its report written to a file,
# then shows the report and passes the program's status on:
#   cmake -DEMULATOR=wine -DPROGRAM=tst_x.exe -DREPORT=tst_x.report.txt -P run_emulated_test.cmake
file(REMOVE "${REPORT}")
# The program's own output goes to a file, not a pipe: processes the emulator
# starts beside it (Wine's server and services) would keep a pipe open, and
# this wait with it, long after the test has ended.
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" -o "${REPORT},txt" RESULT_VARIABLE status
                OUTPUT_FILE "${REPORT}.out" ERROR_FILE "${REPORT}.out")
file(READ "${REPORT}.out" emulator_output)
if(NOT emulator_output STREQUAL "")
    message("${emulator_output}")
endif()
if(EXISTS "${REPORT}")
    file(READ "${REPORT}" report)
    message("${report}")
else()
    message("(the test wrote no report)")
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ended with status ${status}")
endif()
