// A program linked with a library search path that has an empty and a relative entry, for
// search_path.sh to find them (tests/CMakeLists.txt gives it the path).
int main()
{
    return 0;
}
