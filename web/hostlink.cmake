# The host link's page files beside the program's page: its script, the reference host page
# with its script, and the translation files both pages read (translations/<code>/Mondel.itl).
foreach(file hostlink.js hostlink-host.js host-demo.html)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${file} ${MONDEL_WEB_OUT}/${file} COPYONLY)
endforeach()
foreach(entry en=Mondel.itl de=de/Mondel.itl es=es/Mondel.itl fr=fr/Mondel.itl)
  string(REPLACE "=" ";" entry ${entry})
  list(GET entry 0 code)
  list(GET entry 1 file)
  configure_file(${MONDEL_ROOT}/translations/${file} ${MONDEL_WEB_OUT}/translations/${code}/Mondel.itl
                 COPYONLY)
endforeach()
