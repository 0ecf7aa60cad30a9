#include <cstdio>

int main() {
    std::puts("zado: the platform layer is being built");
    return 0;
}
