// Entry of the `kovelti` program; start-up lands with the start-up module.
#include <cstdio>

int main() {
    std::puts("Kovelti arayüzü henüz hazır değil.");
    return 0;
}
