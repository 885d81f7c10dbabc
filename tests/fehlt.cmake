# Stands in for a check whose tool is missing: it fails and names the package to install.
message(FATAL_ERROR "${PROGRAMM} is not installed (Debian: apt-get install ${PAKET}), so ${WAS} goes unchecked")
