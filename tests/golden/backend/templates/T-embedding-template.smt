;; T-embedding <T>
