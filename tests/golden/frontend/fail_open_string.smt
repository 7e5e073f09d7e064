(benchmark b :notes "never closed)
