// The `kovelti` program.
#include "arayuz/baslangic/giris.hpp"

int main(int argc, char** argv) { return kovelti::guvenli_main(argc, argv); }
