#include <cstdio>

int main() {
    std::puts("bloomvale");
    return 0;
}
