// @file Desktop host entry.
int main() { return 0; }
