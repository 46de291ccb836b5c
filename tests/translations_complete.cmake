# The Russian translation holds every text of the code, each one translated. lupdate runs
# over the sources into a copy of translations/kelvane_ru.ts in the build folder (the
# source tree is never touched); a text the code has and the file lacks comes out of it
# as an unfinished entry, as does one nobody translated yet.
# The English file holds only the texts with a count, their singular and plural
# (OPTIONS=-pluralonly, WHAT=English).
#   cmake -DLUPDATE=... -DSOURCES=<src> -DTRANSLATION=<ts> -DCOPY=<build copy>
#         [-DOPTIONS=-pluralonly] [-DWHAT=English] -P this
if(NOT WHAT)
  set(WHAT Russian)
endif()
file(COPY_FILE ${TRANSLATION} ${COPY})
execute_process(COMMAND ${LUPDATE} -silent ${OPTIONS} -locations none -no-obsolete ${SOURCES}
                        -ts ${COPY} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status})")
endif()
file(READ ${COPY} text)
string(REGEX MATCHALL "<name>[^<]*</name>|<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"unfinished\""
       pieces "${text}")
set(context "")
set(missing 0)
foreach(piece IN LISTS pieces)
  if(piece MATCHES "^<name>([^<]*)</name>")
    set(context "${CMAKE_MATCH_1}")
  elseif(piece MATCHES "<source>([^<]*)</source>")
    math(EXPR missing "${missing} + 1")
    message("untranslated in ${context}: ${CMAKE_MATCH_1}")
  endif()
endforeach()
if(missing GREATER 0)
  get_filename_component(file ${TRANSLATION} NAME)
  message(FATAL_ERROR "${missing} texts have no ${WHAT} translation: run "
                      "scripts/update-translations and translate them in translations/${file}")
endif()
message("every text of the code has its ${WHAT} translation")
