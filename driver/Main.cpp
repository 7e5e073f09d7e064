// Placeholder entry point; the pipeline is wired in as the stages land.
int main() { return 0; }
