;; Set_T <T> <Set_T>
:extrasorts (<Set_T>)
:extrafuns ((emptySet_<Set_T> <Set_T>) (witness_<Set_T> <Set_T> <Set_T> <T>))
:extrapreds ((in_<Set_T> <T> <Set_T>))
