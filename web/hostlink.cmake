# The host link's page files beside the program's page: its script and the reference host
# page with its own script (which serves the translations beside it, translations/<code>.itl).
foreach(file hostlink.js hostlink-host.js host-demo.html)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${file} ${MONDEL_WEB_OUT}/${file} COPYONLY)
endforeach()
