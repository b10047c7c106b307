# `cpack -G DEB` in the build folder: one package with the three programs,
# the module, its header, the man pages and the completions, for /usr.
set(CPACK_PACKAGE_NAME korva-resultado-vendas)
set(CPACK_PACKAGE_VENDOR "Korva")
set(CPACK_PACKAGE_CONTACT "Korva <suporte@korva.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Demonstrativo de Resultado de Vendas: report module, batch programs and host")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_STRIP_FILES ON)
# Libraries the programs link come from dpkg-shlibdeps; what they load at run
# time is named here: the pages' font, the window's platform plugin, and
# Qt's own dialog texts in Portuguese and Spanish.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, bash-completion")
include(CPack)
