# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program under an emulator with its report written to a file,
# then shows the report and passes the program's status on:
#   cmake -DEMULATOR=wine -DPROGRAM=tst_x.exe -DREPORT=tst_x.report.txt -P run_emulated_test.cmake
file(REMOVE "${REPORT}")
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" -o "${REPORT},txt" RESULT_VARIABLE status)
if(EXISTS "${REPORT}")
    file(READ "${REPORT}" report)
    message("${report}")
else()
    message("(the test wrote no report)")
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ended with status ${status}")
endif()
