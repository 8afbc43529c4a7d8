# Icon group 1 names exactly the images 30001 (32 x 32, 2 colours), 30002 (32 x 32,
# 16 colours) and 30003 (16 x 16, 16 colours), and each image is what its entry says.
run(listing ${WRESTOOL} -l ${IMAGE})
foreach(type_names "3|30001;30002;30003" "14|1")
  string(REPLACE "|" ";" type_names "${type_names}")
  list(POP_FRONT type_names type)
  string(REGEX MATCHALL "--type=${type} --name=[0-9]+ " found "${listing}")
  list(TRANSFORM found REPLACE "--type=${type} --name=([0-9]+) " "\\1")
  list(SORT found COMPARE NATURAL)
  expect_equal("${found}" "${type_names}" "resources of type ${type}")
endforeach()

file(MAKE_DIRECTORY ${WORK_DIR})
set(group_file ${WORK_DIR}/extracted_group_1.bin)
run(ignored ${WRESTOOL} -x --raw --type=14 --name=1 -o ${group_file} ${IMAGE})
file(READ ${group_file} group HEX)
read_uint(kind "${group}" 2 2)
read_uint(count "${group}" 4 2)
expect_equal("${kind}/${count}" "1/3" "group type/number of images")

# Per entry: width, height, colours, planes, bits per pixel, image ID.
set(expected "32 32 2 1 1 30001" "32 32 16 1 4 30002" "16 16 16 1 4 30003")
foreach(index RANGE 0 2)
  math(EXPR at "6 + ${index} * 14")  # entries follow the 6-byte header, 14 bytes each
  read_uint(width "${group}" ${at} 1)
  read_uint(height "${group}" ${at}+1 1)
  read_uint(colours "${group}" ${at}+2 1)
  read_uint(planes "${group}" ${at}+4 2)
  read_uint(bits "${group}" ${at}+6 2)
  read_uint(bytes "${group}" ${at}+8 4)
  read_uint(id "${group}" ${at}+12 2)
  list(GET expected ${index} want)
  expect_equal("${width} ${height} ${colours} ${planes} ${bits} ${id}" "${want}" "group entry ${index}")

  # The image itself: its size, and its header's width, height (image and mask) and depth.
  set(image_file ${WORK_DIR}/extracted_image_${id}.bin)
  run(ignored ${WRESTOOL} -x --raw --type=3 --name=${id} -o ${image_file} ${IMAGE})
  file(SIZE ${image_file} size)
  file(READ ${image_file} image HEX)
  read_uint(image_width "${image}" 4 4)
  read_uint(image_height "${image}" 8 4)
  read_uint(image_bits "${image}" 14 2)
  math(EXPR double_height "${height} * 2")
  expect_equal("${size} ${image_width} ${image_height} ${image_bits}"
               "${bytes} ${width} ${double_height} ${bits}" "image ${id}: size, width, height, depth")
endforeach()
