# Keeps the include rules of the layers. CTest runs it over the tree:
#   cmake -DROOT=<repository> -DQT_INCLUDE_ROOT=<Qt 6 include folder> -P scripts/check-layering.cmake
# It lists every include that breaks a rule and fails when there is one:
#  1. Qt Widgets (and the modules built on it) and the headers of src/platform/qt and src/app/view
#     are included only in src/platform/qt, src/app/view, src/app/main.cpp and the test folders
#     that test those views (tests/**/qt, tests/**/view, tests/**/acceptance, the GUI test main),
#     and the benchmarks of the real window (bench/view).
#  2. The headless src/platform includes no program folder.
#  3. src/catalogue and src/vocabulary include nothing of src/datamodule, src/building, src/trades
#     or src/app (a stateless routine they need lives in src/platform).
#  4. A trade (src/trades/sanitary, src/trades/hvac, src/trades/electrical) includes no other
#     trade's code, and the shared part of src/trades includes no trade's code, except through the
#     shared headers listed below.
cmake_minimum_required(VERSION 3.25)

# The headers of src/trades that the trades share, each with why it may cross. The list must be
# exact: a listed header that no longer exists is reported too.
set(SHARED_TRADE_HEADERS
    # The generate routine that every 3xx, 4xx and 5xx work item runs its module through.
    src/trades/GenerateModule.h
    # The check boxes and focus of the summary grid, refreshed alike by every trade page.
    src/trades/SummaryChecks.h
    # The electrical page's load lists, into which the mechanical trades enter their pumps and fans.
    src/trades/LoadLists.h
    # The emergency generator's size, chosen again whenever the generator load list is totalled.
    src/trades/electrical/common/SelectGeneratorSize.h
    # The water-supply method's name, which names the pump row of the electrical power-load list.
    src/trades/sanitary/WaterSupplyCalcs.h
    # The dwellings' water heaters (place and model), which the floor heating runs its tubes from.
    src/trades/sanitary/HotWaterGasCalcs.h
    # The default room air conditioner of a room kind, which the HVAC pickers put into an empty
    # air-conditioner cell of an apartment house.
    src/trades/sanitary/RoomAirSelection.h
)
set(TRADES sanitary hvac electrical)
set(SCANNED_FOLDERS src tests tools bench fuzz)
set(WIDGET_MODULES QtWidgets QtPrintSupport QtOpenGLWidgets)

if(NOT ROOT OR NOT IS_DIRECTORY "${ROOT}/src")
    message(FATAL_ERROR "layering: ROOT must name the repository (got '${ROOT}')")
endif()
if(NOT QT_INCLUDE_ROOT OR NOT IS_DIRECTORY "${QT_INCLUDE_ROOT}/QtWidgets")
    message(FATAL_ERROR "layering: QT_INCLUDE_ROOT must hold QtWidgets (got '${QT_INCLUDE_ROOT}')")
endif()

# The names that only a widget module provides: a header of QtCore or QtGui by the same name (the
# old lower-case forwarding headers such as qaction.h) is no widget header.
file(GLOB core_headers RELATIVE "${QT_INCLUDE_ROOT}/QtCore" "${QT_INCLUDE_ROOT}/QtCore/*")
file(GLOB gui_headers RELATIVE "${QT_INCLUDE_ROOT}/QtGui" "${QT_INCLUDE_ROOT}/QtGui/*")
set(widget_headers "")
foreach(module IN LISTS WIDGET_MODULES)
    if(IS_DIRECTORY "${QT_INCLUDE_ROOT}/${module}")
        file(GLOB names RELATIVE "${QT_INCLUDE_ROOT}/${module}" "${QT_INCLUDE_ROOT}/${module}/*")
        list(APPEND widget_headers ${names})
    endif()
endforeach()
list(REMOVE_ITEM widget_headers ${core_headers} ${gui_headers})
list(REMOVE_DUPLICATES widget_headers)
list(LENGTH widget_headers widget_count)
if(widget_count LESS 100)
    message(FATAL_ERROR "layering: only ${widget_count} Qt Widgets headers found in ${QT_INCLUDE_ROOT}")
endif()
list(JOIN WIDGET_MODULES "|" widget_module_alternatives)

set(patterns "")
foreach(folder IN LISTS SCANNED_FOLDERS)
    list(APPEND patterns "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
endforeach()
file(GLOB_RECURSE files RELATIVE "${ROOT}" ${patterns})
list(SORT files)
list(LENGTH files file_count)
if(file_count EQUAL 0)
    message(FATAL_ERROR "layering: no source found under ${ROOT}")
endif()

set(violations "")
set(include_count 0)

function(trade_of path out)
    set(trade "")
    if(path MATCHES "^src/trades/([^/]+)/")
        set(trade "${CMAKE_MATCH_1}")
    endif()
    set(${out} "${trade}" PARENT_SCOPE)
endfunction()

foreach(file IN LISTS files)
    set(is_view FALSE)
    if(file MATCHES "^src/(platform/qt|app/view)/" OR file STREQUAL "src/app/main.cpp"
       OR file MATCHES "^tests/(.*/)?(qt|view|acceptance)/" OR file STREQUAL "tests/support/gtest_main_gui.cpp"
       OR file MATCHES "^bench/view/")
        set(is_view TRUE)
    endif()
    get_filename_component(dir "${ROOT}/${file}" DIRECTORY)
    trade_of("${file}" own_trade)

    file(STRINGS "${ROOT}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS lines)
        math(EXPR include_count "${include_count} + 1")
        string(STRIP "${line}" shown)
        if(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
            set(name "${CMAKE_MATCH_1}")
            set(widget FALSE)
            if(name MATCHES "^(${widget_module_alternatives})(/|$)")
                set(widget TRUE)
            elseif(NOT name MATCHES "/")
                list(FIND widget_headers "${name}" at)
                if(at GREATER -1)
                    set(widget TRUE)
                endif()
            endif()
            if(widget AND NOT is_view)
                list(APPEND violations
                     "${file}: ${shown}: Qt Widgets belongs to src/platform/qt, src/app/view and main()")
            endif()
            continue()
        endif()
        if(NOT line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
            continue()
        endif()
        # A quoted include is looked up as the compiler does: beside the file, then in src/ and
        # tests/; one that is found nowhere is read as a path under src/.
        set(name "${CMAKE_MATCH_1}")
        set(target "src/${name}")
        foreach(base IN ITEMS "${dir}" "${ROOT}/src" "${ROOT}/tests")
            if(EXISTS "${base}/${name}" AND NOT IS_DIRECTORY "${base}/${name}")
                get_filename_component(found "${base}/${name}" ABSOLUTE)
                file(RELATIVE_PATH target "${ROOT}" "${found}")
                break()
            endif()
        endforeach()

        if(NOT is_view AND (target MATCHES "^src/(platform/qt|app/view)/" OR target STREQUAL "src/app/main.cpp"))
            list(APPEND violations
                 "${file}: ${shown}: views are included only in src/platform/qt, src/app/view and main()")
        endif()
        if(file MATCHES "^src/platform/" AND NOT file MATCHES "^src/platform/qt/"
           AND target MATCHES "^src/" AND NOT target MATCHES "^src/platform/")
            list(APPEND violations "${file}: ${shown}: the headless platform knows no program folder")
        endif()
        if(file MATCHES "^src/(catalogue|vocabulary)/" AND target MATCHES "^src/(datamodule|building|trades|app)/")
            list(APPEND violations
                 "${file}: ${shown}: catalogue and vocabulary know no program folder (move the routine down to src/platform)")
        endif()
        if(file MATCHES "^src/trades/" AND target MATCHES "^src/trades/")
            trade_of("${target}" their_trade)
            list(FIND SHARED_TRADE_HEADERS "${target}" shared)
            if(shared EQUAL -1 AND (their_trade STREQUAL "" OR NOT their_trade STREQUAL own_trade))
                if(own_trade STREQUAL "")
                    set(who "the shared part of the trades")
                else()
                    set(who "the ${own_trade} trade")
                endif()
                list(APPEND violations
                     "${file}: ${shown}: ${who} reaches other trades only through the shared headers listed in scripts/check-layering.cmake")
            endif()
        endif()
    endforeach()
endforeach()

foreach(header IN LISTS SHARED_TRADE_HEADERS)
    if(NOT EXISTS "${ROOT}/${header}")
        list(APPEND violations "scripts/check-layering.cmake: the shared trade header ${header} no longer exists (take it off the list)")
    endif()
endforeach()

list(LENGTH violations violation_count)
if(violation_count GREATER 0)
    foreach(v IN LISTS violations)
        message(NOTICE "${v}")
    endforeach()
    message(FATAL_ERROR "layering: ${violation_count} include(s) break the rules of the layers")
endif()
message(STATUS "layering: ${file_count} files, ${include_count} includes, every one within the rules")
