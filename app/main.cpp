#include <cstdio>
int main() { std::puts("lingfu"); return 0; }
