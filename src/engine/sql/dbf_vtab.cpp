// dbf_vtab.cpp: placeholder, written next.
