# The build's own checks must catch what they are there for: plants one breach of each rule in a
# scratch tree beside clean files, and fails unless the layering and format checks name exactly
# the breaches. CTest runs it:
#   cmake -DROOT=<repository> -DWORK=<scratch folder> -DQT_INCLUDE_ROOT=<...> -DCLANG_FORMAT=<...>
#         -P scripts/check-checks.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var ROOT WORK QT_INCLUDE_ROOT CLANG_FORMAT)
    if(NOT ${var})
        message(FATAL_ERROR "checks: ${var} is not given")
    endif()
endforeach()

set(tree "${WORK}/planted")
file(REMOVE_RECURSE "${tree}")

function(plant path text)
    file(WRITE "${tree}/${path}" "${text}\n")
endfunction()

# Each check runs over the scratch tree; its output must name every breach and no clean file.
function(expect_check script breaches clean)
    execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${tree} -DQT_INCLUDE_ROOT=${QT_INCLUDE_ROOT}
                            -DCLANG_FORMAT=${CLANG_FORMAT} -P "${ROOT}/scripts/${script}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(text "${out}${err}")
    if(result EQUAL 0)
        message(FATAL_ERROR "checks: ${script} passed a tree with planted breaches:\n${text}")
    endif()
    foreach(path IN LISTS breaches)
        string(FIND "${text}" "${path}: " at)
        if(at EQUAL -1)
            string(FIND "${text}" "not formatted: ${path}" at)
        endif()
        if(at EQUAL -1)
            message(FATAL_ERROR "checks: ${script} missed the breach planted in ${path}:\n${text}")
        endif()
    endforeach()
    foreach(path IN LISTS clean)
        string(FIND "${text}" "${path}" at)
        if(NOT at EQUAL -1)
            message(FATAL_ERROR "checks: ${script} blamed the clean file ${path}:\n${text}")
        endif()
    endforeach()
endfunction()

# Layering: one breach of each rule, and the includes each rule allows.
plant(src/platform/qt/GridView.h "#pragma once\n#include <QTableView>")
plant(src/app/view/MainWindow.h "#pragma once\n#include <QMainWindow>")
plant(src/app/main.cpp "#include \"app/view/MainWindow.h\"\n#include <QApplication>")
plant(tests/app/view/MainWindowTest.cpp "#include \"app/view/MainWindow.h\"\n#include <QWidget>")
plant(src/platform/StringGrid.h "#pragma once\n#include <QString>\n#include \"platform/Errors.h\"")
plant(src/platform/Errors.h "#pragma once")
plant(src/datamodule/TDM1.h "#pragma once\n#include \"catalogue/TDataRec.h\"\n#include \"trades/sanitary/SanitaryPage.h\"")
plant(src/catalogue/TDataRec.h "#pragma once\n#include \"platform/StringGrid.h\"")
plant(src/trades/GenerateModule.h "#pragma once")
plant(src/trades/SummaryChecks.h "#pragma once")
plant(src/trades/sanitary/SanitaryPage.h "#pragma once\n#include \"trades/SummaryChecks.h\"")
plant(src/trades/electrical/common/DenkiPage.h "#pragma once")
plant(src/trades/electrical/modules/MakeUchi521.cpp
      "#include \"trades/GenerateModule.h\"\n#include \"trades/electrical/common/DenkiPage.h\"")

plant(src/datamodule/TDM1Print.cpp "#include <QPrinter>")
plant(src/building/TRootMen.cpp "#include <QtWidgets/QLabel>")
plant(src/app/TFm1.cpp "#include \"../platform/qt/GridView.h\"")
plant(tools/ZaiMasterGen.cpp "#include \"app/view/MainWindow.h\"")
plant(src/platform/Format.cpp "#include \"datamodule/TDM1.h\"")
plant(src/catalogue/DListAccess.cpp "#include \"datamodule/TDM1.h\"")
plant(src/vocabulary/ComboArrays.cpp "#  include \"trades/sanitary/SanitaryPage.h\"")
plant(src/trades/hvac/HvacPage.cpp "#include \"trades/sanitary/SanitaryPage.h\"")
plant(src/trades/GenerateModule.cpp "#include \"trades/electrical/common/DenkiPage.h\"")
plant(src/trades/sanitary/PumpLoads.cpp "#include \"trades/Unlisted.h\"")
plant(src/trades/Unlisted.h "#pragma once")

expect_check(check-layering.cmake
             "src/datamodule/TDM1Print.cpp;src/building/TRootMen.cpp;src/app/TFm1.cpp;tools/ZaiMasterGen.cpp;src/platform/Format.cpp;src/catalogue/DListAccess.cpp;src/vocabulary/ComboArrays.cpp;src/trades/hvac/HvacPage.cpp;src/trades/GenerateModule.cpp;src/trades/sanitary/PumpLoads.cpp"
             "src/platform/qt/GridView.h;src/app/view/MainWindow.h;src/app/main.cpp;tests/app/view/MainWindowTest.cpp;src/platform/StringGrid.h;src/datamodule/TDM1.h;src/catalogue/TDataRec.h;src/trades/sanitary/SanitaryPage.h;src/trades/electrical/modules/MakeUchi521.cpp")

# A listed shared header that is gone is a breach of its own.
file(REMOVE "${tree}/src/trades/SummaryChecks.h")
expect_check(check-layering.cmake "scripts/check-layering.cmake" "")

# Formatting: one file as clang-format writes it, one that is not, in each checked folder.
file(REMOVE_RECURSE "${tree}")
file(COPY "${ROOT}/.clang-format" DESTINATION "${tree}")
plant(src/Clean.cpp "int Sum(int a, int b) {\n    return a + b;\n}")
set(breaches "")
foreach(folder IN ITEMS src tests tools bench fuzz)
    plant(${folder}/Messy.h "int  Sum( int a,int b ){return a+b;}")
    list(APPEND breaches ${folder}/Messy.h)
endforeach()
expect_check(check-format.cmake "${breaches}" "src/Clean.cpp")

file(REMOVE_RECURSE "${tree}")
message(STATUS "checks: the layering and format checks name every planted breach and no clean file")
